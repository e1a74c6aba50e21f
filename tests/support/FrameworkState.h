#pragma once
// The framework singletons that tests of controls, screens and scenes touch,
// put back to their start: the screen manager, the input manager, the
// playing animations and the text store.

namespace TestSupport {

void ResetFrameworkState();

}  // namespace TestSupport
