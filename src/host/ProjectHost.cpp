#include "ProjectHost.h"

namespace ventaro {

ProjectHost::~ProjectHost() = default;

}  // namespace ventaro
