// The resource index and the other data objects of the resources: the index, the folder indexes, the load
// type and the pack manifest.
#include "foundation/resources/DataObjectTypes.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zumzum::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zumzum::DataObjectTypes::Registry().Parse(zumzum::fuzz::Text(data, size), "fuzz input");
    return 0;
}
