#pragma once
// Embedded files live in platform/base, below every part that reads them; the application and
// everything above it may name them here too.
#include "platform/base/EmbeddedFile.h"
