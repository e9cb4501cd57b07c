#pragma once
// The silent abort lives in platform/base, below the UI model that recognises it; the application
// and everything above it may name it here too.
#include "platform/base/Abort.h"
