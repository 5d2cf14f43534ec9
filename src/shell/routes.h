// The route table: route names of the module's pages and the page each one opens.
#pragma once

#include "ui/module_context.h"

namespace kest::shell {

void registerRoutes(ui::ModuleContext& context);

}  // namespace kest::shell
