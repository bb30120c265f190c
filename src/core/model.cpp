#include "model.h"

namespace ventaro {}
