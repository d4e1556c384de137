#pragma once

// Shared by the resource script and the C++ code, so plain preprocessor definitions only.

// The lowest icon ID is the one the shell shows for the program file.
#define IDI_TARNWICK 1

#define IDS_PRODUCT_NAME 1
#define IDS_FILE_DESCRIPTION 2
