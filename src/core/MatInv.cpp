#include "MatInv.h"

namespace ventaro {}
