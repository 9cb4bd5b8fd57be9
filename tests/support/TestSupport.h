// Fixtures shared by every test executable.
#pragma once

#include "platform/CSerial.h"
#include "platform/CString.h"

#include <functional>
#include <string>

// A fresh, empty directory for one test, under the build's test area.
std::string MakeTestDir(const std::string& name);

// The whole content of a file (empty when it cannot be read), and a file
// holding exactly the given bytes.
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

// Polls another thread's progress until done() holds or the time is up
// (a generous bound: only a hang should reach it); whether it held.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 10000);

// The link's waits in tests: tens of milliseconds, far above the relay
// emulator's answer time, so fault cases fail fast. Every test executable
// starts with them (TestMain.cpp).
LinkTimeouts TestLinkTimeouts();

// GBK bytes of a UTF-8 literal: tests never write non-ASCII system text
// directly, since a source literal would be UTF-8.
CString Gbk(const char* utf8);
