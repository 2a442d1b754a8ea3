// The PNG writer of screenshots. The desktop links Debian's libstb; the web compiles the
// single-header library here.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
