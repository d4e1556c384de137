// The handler std::terminate calls, in place of the C++ library's default. That one prints
// the demangled type of the exception that got away to the standard error stream, which a
// GUI program does not have, and brings the demangler and a printf, some 70 KB of a
// statically linked program. This one only ends the process, as std::terminate would next.
//
// It replaces the library's definition at link time: the program's own object files are
// linked before the library is searched, so the library's object that defines the verbose
// handler is never taken. Should anything still take it, the link fails on the duplicate.
#include <cstdlib>
#include <exception>

void __gnu_cxx::__verbose_terminate_handler() { std::abort(); }
