/*
 * Counts and logs faults in one place: the overload taking an exception turns it into text and
 * passes it to the plain one, so a fault is counted once. The counter is atomic, so concurrent
 * increments are not lost.
 */
#include "engine/core/fault.h"

#include <atomic>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

std::atomic<int> faultCount = 0;

std::string Describe(const std::exception_ptr& error) {
    try {
        // Rethrowing is how the stored exception's type is recovered.
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void ReportFault(std::string_view what) {
    ++faultCount;
    Log::Error("Fault: " + std::string(what));
}

void ReportFault(std::string_view where, const std::exception_ptr& error) {
    ReportFault(std::string(where) + ": " + Describe(error));
}

int FaultCount() {
    return faultCount;
}
void ResetFaultCount() {
    faultCount = 0;
}

}  // namespace engine
