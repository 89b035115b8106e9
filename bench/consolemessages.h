#pragma once
// The benchmarks' message service: nothing is expected to be said; anything that is goes to the
// console instead of a dialog, and is counted.

#include <cstdio>

#include "messageservice.h"

class ConsoleMessages : public MessageService {
public:
    void show(const QString& text, Type, const QString& detail) override
    {
        std::fprintf(stderr, "message: %s %s\n", qPrintable(text), qPrintable(detail));
        ++count;
    }
    bool confirm(const QString&) override { return true; }
    int count = 0;
};
