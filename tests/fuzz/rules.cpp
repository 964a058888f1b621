/*
 * Flushes the report through std::endl before std::abort ends the process.
 */
#include "fuzz/rules.h"

#include <cstdlib>
#include <iostream>

void BreakRule(std::string_view rule, std::string_view what)
{
    std::cerr << "SUMMARY: rule broken: " << rule << ": " << what << std::endl;
    std::abort();
}
