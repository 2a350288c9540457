// Qt's QTRY_ macros look at their condition again only every 50 ms, so each wait for what comes
// a moment later (a queued call, the store's thread, a window shown) costs its test 50 ms, and
// the suite many seconds. Here they look every 5 ms, events processed in between, with the same
// timeouts and the same messages. Included ahead of every window test (tests/ui/CMakeLists.txt).
#pragma once

#include <QtTest/qtestcase.h>

#ifndef QTRY_IMPL
#error "QTRY_IMPL is not defined by this Qt: see quick_tries.h"
#endif
#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeout)                                        \
  const int qt_test_step = timeout < 35 ? timeout / 7 + 1 : 5;          \
  const int qt_test_timeoutValue = timeout;                             \
  { QTRY_LOOP_IMPL(expr, qt_test_timeoutValue, qt_test_step) }          \
  QTRY_TIMEOUT_DEBUG_IMPL(expr, qt_test_timeoutValue, qt_test_step)
