#include "click.h"

namespace dorvanel {

// The animation comes next; until then a click draws nothing.
void Click(Form&) {}

} // namespace dorvanel
