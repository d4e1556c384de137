#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/ErrorTrap.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tarnwick::rt
{
namespace
{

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
    EXPECT_STREQ(failure.what(), "Run-time error 1234: Custom \xC3\xA4");
}

TEST(ErrorTrapTest, AFailingStepIsRecordedAndTheNextCleanStepClearsIt)
{
    ErrorTrap trap;
    int stepsRun = 0;
    EXPECT_FALSE(trap.step([&] {
        ++stepsRun;
        throw RuntimeError(ErrorNumber::FileNotFound);
    }));
    EXPECT_EQ(trap.number(), 53);
    EXPECT_EQ(trap.description(), u"File not found");

    EXPECT_TRUE(trap.step([&] { ++stepsRun; }));
    EXPECT_EQ(trap.number(), 0);
    EXPECT_EQ(trap.description(), u"");
    EXPECT_EQ(stepsRun, 2);
}

TEST(ErrorTrapTest, OnlyRunTimeFailuresAreTrapped)
{
    ErrorTrap trap;
    EXPECT_THROW(
        trap.step([] { throw std::logic_error("a fault in the program"); }), std::logic_error);
}

} // namespace
} // namespace tarnwick::rt
