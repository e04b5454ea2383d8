// A label's text as shown: markup tags taken out when rich text is on.
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace zumzum::test {
namespace {

TEST(TextTest, ShownTextLeavesTheMarkupOut) {
    struct Case {
        const char* text;
        bool richText;
        const char* shown;
    };
    // A tag is taken out if its form is right: color and size need a value to open, b and i take
    // none, and a closing tag has none. Anything else is shown as written. Tags are judged one by
    // one, so <color> without a value stays while its </color> still disappears.
    const Case cases[] = {
        {"plain", true, "plain"},
        {"<color=#00FFFF>cyan</color>", true, "cyan"},
        {"<b>bold</b> and <i>slanted</i>", true, "bold and slanted"},
        {"<size=40>大</size>字", true, "大字"},
        {"<color=#00FFFF>kept</color>", false, "<color=#00FFFF>kept</color>"},
        {"a < b and c > d", true, "a < b and c > d"},
        {"<u>not ours</u>", true, "<u>not ours</u>"},
        {"<color>no value</color>", true, "<color>no value"},
        {"<b=1>value where none goes", true, "<b=1>value where none goes"},
        {"unclosed <color=red", true, "unclosed <color=red"},
        {"</size=3>", true, "</size=3>"},
    };
    for (const Case& c : cases) {
        // A new label for each case, so no setting carries over.
        engine::Text text;
        text.SetText(c.text);
        text.SetSupportRichText(c.richText);
        EXPECT_EQ(text.DisplayedText(), c.shown) << c.text;
    }
}

}  // namespace
}  // namespace zumzum::test
