// The rectangle packer of the renderer's texture atlas. The desktop links Debian's libstb; the
// web compiles the single-header library here.
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
