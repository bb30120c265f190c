#include "numtext.h"

namespace ventaro {}
