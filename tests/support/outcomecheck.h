#pragma once
// Checking an operation that answers with an Outcome: on failure the check's message is the failure's
// text, as the user would read it.
//   QVERIFY_OUTCOME(db.open(path, password));

#include <QString>
#include <QtTest>

#include "outcome.h"

/// The failure's text, or nothing when the operation succeeded.
template <class T> QString failureText(const Outcome<T>& outcome)
{
    return outcome ? QString() : outcome.failure().text;
}

#define QVERIFY_OUTCOME(operation)                                                                           \
    do {                                                                                                     \
        const auto outcome_ = (operation);                                                                   \
        QVERIFY2(outcome_.ok(), qPrintable(failureText(outcome_)));                                          \
    } while (false)
