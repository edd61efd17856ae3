// Tests of file names as bytes: every byte string comes back from its text
// unchanged, valid UTF-8 reads as UTF-8, and the odd bytes are written
// readably.
#include "mDateiname.h"

#include <gtest/gtest.h>

namespace {

TEST(Dateiname, BytesBleibenBytes)
{
    const struct {
        QByteArray bytes;
        const char* text;   // the text as UTF-8, odd bytes excepted
        const char* lesbar; // for messages
        bool fremd;
    } faelle[] = {
        {"karten.json", "karten.json", "karten.json", false},
        {"k\xc3\xa4rten.json", "kärten.json", "kärten.json", false},
        {"k\xe4rten.json", nullptr, "k\\xe4rten.json", true},             // Latin-1
        {"\xe4.json", nullptr, "\\xe4.json", true},
        {"\xc3", nullptr, "\\xc3", true},                                   // cut short
        {"\xc0\xaf", nullptr, "\\xc0\\xaf", true},                          // overlong
        {"\xed\xa0\x80", nullptr, "\\xed\\xa0\\x80", true},                 // a surrogate
        {"\xf0\x9f\x83\x8f \xff", nullptr, "\xf0\x9f\x83\x8f \\xff", true}, // four bytes, then an odd one
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.lesbar);
        const QString text = ausBytes(f.bytes);
        EXPECT_EQ(dateinameBytes(text), f.bytes);
        EXPECT_EQ(hatFremdeBytes(text), f.fremd);
        EXPECT_EQ(lesbar(text), QString::fromUtf8(f.lesbar));
        if (f.text) {
            EXPECT_EQ(text, QString::fromUtf8(f.text));
        }
    }
}

}  // namespace
