#pragma once

#include "support/Backends.h"
#include "support/TempFolder.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tarnwick::testing {

/// The argument recorder (ArgumentRecorder.cpp), copied into a temporary folder so that the
/// launch tests start nothing outside it. The test must call tarnwick_use_argument_recorder.
class RecorderProgram {
public:
    explicit RecorderProgram(const TempFolder& folder)
        : m_program(folder.file(TARNWICK_ARGUMENT_RECORDER))
        , m_record(folder.file("record"))
    {
        std::filesystem::copy_file(
            std::filesystem::path(testProgramFolder()) / TARNWICK_ARGUMENT_RECORDER, m_program);
        setEnvironment("TARNWICK_STUB_RECORD", m_record);
    }

    const std::string& path() const { return m_program; }
    void forget() const { std::filesystem::remove(m_record); }
    bool recorded() const { return std::filesystem::exists(m_record); }

    /// The arguments of the last start, once the started program has written them.
    std::optional<std::vector<std::string>> arguments() const
    {
        using namespace std::chrono_literals;
        // A program started under a loaded Wine can take many seconds to come up.
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < deadline) {
            if (recorded())
                return splitAtNull(TempFolder::read(m_record));
            std::this_thread::sleep_for(10ms);
        }
        return std::nullopt;
    }

private:
    static std::vector<std::string> splitAtNull(const std::string& record)
    {
        std::vector<std::string> arguments;
        std::string::size_type start = 0;
        while (start < record.size()) {
            const auto stop = record.find('\0', start);
            arguments.push_back(record.substr(start, stop - start));
            start = stop + 1;
        }
        return arguments;
    }

    std::string m_program;
    std::string m_record;
};

} // namespace tarnwick::testing
