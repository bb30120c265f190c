#include "CashFlowMath.h"

namespace ventaro {}
