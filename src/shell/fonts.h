// Registers the packaged font so that the family "Volte" resolves to it.
#pragma once

namespace kest::shell {

void registerFonts();

}  // namespace kest::shell
