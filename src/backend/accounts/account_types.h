#pragma once

#include "foundation/prelude.h"

namespace zolvane {

NAMED_ENUM(ELoginType, Apple, Google, Email);

enum class LinkResult { Success, Fail, Cancel, AnotherAccountAlreadyExists };

/// Whose save survives when an identity turns out to have an account already.
NAMED_ENUM(AccountMergeOption, KeepCurrent, KeepOther, Cancel);
using MergeAnswer = std::function<void(AccountMergeOption)>;

}  // namespace zolvane
