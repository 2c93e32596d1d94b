#pragma once
// Fails the running test when the game logs an unexpected error: an exception
// that escaped a routine or a main-loop job is caught and logged so that play
// goes on, which would otherwise let a broken test pass in silence. Every test
// executable carries the guard (tests/CMakeLists.txt); a test that provokes
// such an error on purpose collects the log with LogCapture, which the guard
// leaves alone.
namespace testsupport::ErrorGuard {

// Points the log back at the guard (or at the console between tests); called
// when a test's own log capture ends.
void Restore();

}  // namespace testsupport::ErrorGuard
