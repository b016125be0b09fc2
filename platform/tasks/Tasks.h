#pragma once

// The tasks module in one include.
#include "tasks/CancellationRegistration.h"
#include "tasks/CancellationToken.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/CompletionQueue.h"
#include "tasks/OperationCanceledError.h"
#include "tasks/RunOnWorker.h"
#include "tasks/RxBridge.h"
#include "tasks/Task.h"
#include "tasks/Timeout.h"
#include "tasks/TimeoutError.h"
#include "tasks/Waits.h"
#include "tasks/WhenAll.h"
#include "tasks/WhenAny.h"
