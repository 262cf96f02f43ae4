#pragma once

// Every message of the backend. A file that needs only one topic includes that header instead.

#include "backend_api/messages/accounts.h"
#include "backend_api/messages/debugging.h"
#include "backend_api/messages/leaderboards.h"
#include "backend_api/messages/live_events.h"
#include "backend_api/messages/profiles.h"
#include "backend_api/messages/service.h"
#include "backend_api/messages/sign_in.h"
#include "backend_api/messages/social.h"
#include "backend_api/messages/storage.h"
