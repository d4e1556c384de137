// A stand-in program for the launch tests. It writes the arguments it was started with,
// each followed by a null, to the file named by TARNWICK_STUB_RECORD: first to a file
// beside it, then renamed into place, so a test never reads a record half written.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    const char* record = std::getenv("TARNWICK_STUB_RECORD");
    if (record == nullptr)
        return 1;
    const std::string partial = std::string(record) + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        for (int i = 1; i < argc; ++i) {
            out << argv[i];
            out.put('\0');
        }
    }
    std::error_code failure;
    std::filesystem::rename(partial, record, failure);
    return failure ? 1 : 0;
}
