#pragma once

// Everything a save needs, for callers that want it in one include.
#include "core/full_stop.h"
#include "core/save_error.h"
#include "core/save_messages.h"
#include "core/save_result.h"
#include "core/atomic_file_writer.h"
#include "core/tidy.h"
