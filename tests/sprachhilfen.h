// Tests in a language of the program's: the language for the scope of a
// test, German again after it, as every other test expects.
#pragma once

#include "mSprache.h"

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
