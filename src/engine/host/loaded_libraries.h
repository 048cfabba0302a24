// Libraries that SDL opens for drawing (the graphics driver above all) stay for the rest of the process, even after
// SDL has shut down. Drivers keep memory in their own globals: unloading them would make it unreachable, and the leak
// checker of a sanitized build would report it as ours, in every test that takes a screenshot. Starting them again is
// cheaper too.
#pragma once

namespace engine {

// Call it once SDL has opened what it needs: after making a renderer, say.
void KeepLoadedLibraries();

}  // namespace engine
