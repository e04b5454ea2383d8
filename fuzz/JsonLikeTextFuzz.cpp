// The JSON-like text scanners and the tree they resolve.
#include "foundation/utils/JsonLikeText.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zumzum::fuzz::QuietLog();
    return 0;
}

// One input goes through both scans and the tree builder. The results are dropped, as the run only
// looks for crashes and sanitizer reports.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Scanner = zumzum::JsonLikeText<zumzum::UtilFlavor::Commonfun>;
    const std::string_view text = zumzum::fuzz::Text(data, size);
    Scanner::JsonStringToDictionary(text);
    // Made anew for each input, so marks from one never reach the next.
    engine::OrderedMap<std::string, bool> isNextList;
    Scanner::JsonStringToDictionaryAll(text, isNextList);
    Scanner::ResolveJson(text);
    return 0;
}
