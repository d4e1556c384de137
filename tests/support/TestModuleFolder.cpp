// The program looks for its modules beside its own file; a test lies in a folder of its own,
// so every test points it at the build's module folder, unless its caller named another.
#include <cstdlib>

namespace {

[[maybe_unused]] const int g_moduleFolderSet
    = ::setenv("TARNWICK_MODULE_DIR", TARNWICK_TEST_MODULE_DIR, 0);

} // namespace
