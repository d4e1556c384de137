/*
 * Tests that each standard ErrorNumber gives its numeric code and fixed description, both through
 * RuntimeError and through standardDescription, and that what() joins a custom number and
 * description into one narrow text.
 */
#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

namespace tarnwick::rt {
namespace {

TEST(RuntimeErrorTest, StandardFailuresCarryTheirNumberAndDescription)
{
    struct Case {
        ErrorNumber number;
        std::int32_t expectedNumber;
        const char16_t* expectedDescription;
    };
    const Case cases[] = {
        { ErrorNumber::InvalidProcedureCall, 5, u"Invalid procedure call or argument" },
        { ErrorNumber::Overflow, 6, u"Overflow" },
        { ErrorNumber::OutOfMemory, 7, u"Out of memory" },
        { ErrorNumber::TypeMismatch, 13, u"Type mismatch" },
        { ErrorNumber::DllNotFound, 48, u"Error in loading DLL" },
        { ErrorNumber::BadFileName, 52, u"Bad file name or number" },
        { ErrorNumber::FileNotFound, 53, u"File not found" },
        { ErrorNumber::EntryPointNotFound, 453, u"Can't find DLL entry point" },
    };
    // Each code is checked three ways: the number and description of a RuntimeError built from it,
    // and standardDescription alone.
    for (const Case& c : cases) {
        const RuntimeError failure(c.number);
        EXPECT_EQ(failure.number(), c.expectedNumber);
        EXPECT_EQ(failure.description(), c.expectedDescription) << c.expectedNumber;
        EXPECT_EQ(standardDescription(c.number), c.expectedDescription);
    }
}

TEST(RuntimeErrorTest, WhatNamesNumberAndDescription)
{
    const RuntimeError failure(1234, u"Custom \u00e4");
    // The ä of the description comes out of what() as its two UTF-8 bytes.
    EXPECT_STREQ(failure.what(), "Run-time error 1234: Custom \xC3\xA4");
}

} // namespace
} // namespace tarnwick::rt
