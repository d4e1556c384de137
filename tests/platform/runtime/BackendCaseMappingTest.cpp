#include "platform/runtime/CaseMapping.h"
#include "platform/runtime/Text.h"
#include "support/Backends.h"

#include <gtest/gtest.h>

#include <cstdio>

// The backend's case mapping, the one `upper` and `lower` use: GLib's on Linux, the
// system's under Wine. Both must give Unicode's simple mapping, one unit for one.
namespace tarnwick::testing {
namespace {

std::string hex(char16_t unit)
{
    char text[8];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(unit));
    return text;
}

TEST(BackendCaseMapping, MapsOneUnitToOneAsUnicodeSays)
{
    const BackendTexts texts;
    const rt::CaseMapping& mapping = rt::caseMapping();
    const struct {
        char16_t unit;
        char16_t upper;
        char16_t lower;
    } cases[] = {
        { u'a', u'A', u'a' },
        { u'Z', u'Z', u'z' },
        { u'5', u'5', u'5' },
        { u'\u00e4', u'\u00c4', u'\u00e4' }, // a with diaeresis
        { u'\u00c4', u'\u00c4', u'\u00e4' },
        { u'\u00df', u'\u00df', u'\u00df' }, // sharp s: its upper case is two letters
        { u'\u00ff', u'\u0178', u'\u00ff' }, // y with diaeresis
        { u'\u0131', u'I', u'\u0131' }, // dotless i
        { u'\u03c2', u'\u03a3', u'\u03c2' }, // final sigma
        { u'\u00b5', u'\u039c', u'\u00b5' }, // micro sign
        { u'\u017f', u'S', u'\u017f' }, // long s
        { u'\u01c5', u'\u01c4', u'\u01c6' }, // title-case dz with caron
        { u'\u03a3', u'\u03a3', u'\u03c3' },
        { u'\u0416', u'\u0416', u'\u0436' }, // Cyrillic zhe
        { u'\u0436', u'\u0416', u'\u0436' },
        { u'\ufb00', u'\ufb00', u'\ufb00' }, // ff ligature
        { 0xD83D, 0xD83D, 0xD83D }, // a surrogate stays as it is
        { 0xDE00, 0xDE00, 0xDE00 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hex(mapping.toUpper(c.unit)), hex(c.upper))
            << hex(c.unit) << " " << backendName();
        EXPECT_EQ(hex(mapping.toLower(c.unit)), hex(c.lower))
            << hex(c.unit) << " " << backendName();
    }
    EXPECT_EQ(rt::upper(u"hkey_local_machine"), u"HKEY_LOCAL_MACHINE");
}

} // namespace
} // namespace tarnwick::testing
