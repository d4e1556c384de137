#pragma once

#include <string>

namespace tarnwick::testing {

// An INI file as people write them: a comment, blanks around a name, an empty line.
inline const std::string kIni = "; kept as it is\n"
                                "[Section]\n"
                                "Key = stored text\n"
                                "Number=42\n"
                                "\n"
                                "[Other]\n"
                                "Key=other\n";

} // namespace tarnwick::testing
