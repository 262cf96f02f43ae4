/*
 * Wakes or frees the coroutines that wait on a task.
 */
#include "engine/core/task.h"

#include "engine/core/fault.h"

namespace engine::detail {

TaskState::~TaskState() {
    if (error && !errorSeen) ReportFault("a task", error);
}

void TaskState::Finish() {
    done = true;
    // The list is emptied first, so a later Abandon finds no resumed handle to destroy.
    for (const auto waiter : std::exchange(waiters, {})) waiter.resume();
}

void TaskState::Abandon() {
    for (const auto waiter : std::exchange(waiters, {})) waiter.destroy();
}

void TaskState::RethrowError() {
    errorSeen = true;
    if (error) std::rethrow_exception(error);
}

}  // namespace engine::detail
