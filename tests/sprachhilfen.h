// Tests in a language of the program's: the language for the scope of a
// test, German again after it, as every other test expects.
#pragma once

#include "mSprache.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

struct TSpracheImTest {
    explicit TSpracheImTest(TSprache sprache) { EXPECT_TRUE(spracheSetzen(sprache)); }
    ~TSpracheImTest() { spracheSetzen(TSprache::Deutsch); }
    TSpracheImTest(const TSpracheImTest&) = delete;
    TSpracheImTest& operator=(const TSpracheImTest&) = delete;
};

// The name of a language for the names of parametrised tests.
inline std::string sprachname(const testing::TestParamInfo<TSprache>& info)
{
    return info.param == TSprache::Englisch ? "Englisch" : "Deutsch";
}

// What breaks the quoting of an English text, or nothing: English quotes
// with the straight double quote, in pairs ("..."), never with German's
// quotes or curly or single ones; an apostrophe stands only inside a word
// ("Qt's").
inline QString fremdeAnfuehrung(const QString& text)
{
    static const QRegularExpression andere(QStringLiteral("[„“”‚‘’«»‹›]|'(?!\\p{L})|(?<!\\p{L})'"));
    if (const QRegularExpressionMatch m = andere.match(text); m.hasMatch())
        return m.captured();
    return text.count(QLatin1Char('"')) % 2 ? QStringLiteral("an unpaired \"") : QString();
}
