# Bullet and the math functions it and the game's simulation call, built by scripts/physics-deps
# from Debian's sources with one set of flags for the desktop and the web (once, into a cache
# outside the source tree), so that the same shots step the same bits on both. Sets
# BULLET_INCLUDE_DIRS and BULLET_LIBRARIES, as CMake's FindBullet would.
if(EMSCRIPTEN)
  set(PHYSICS_TARGET web)
else()
  set(PHYSICS_TARGET native)
endif()
message(STATUS "Physics libraries for ${PHYSICS_TARGET} (scripts/physics-deps; the first build takes a minute or two)")
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/physics-deps ${PHYSICS_TARGET}
                OUTPUT_VARIABLE PHYSICS_DEPS_OUTPUT RESULT_VARIABLE PHYSICS_DEPS_RESULT
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT PHYSICS_DEPS_RESULT EQUAL 0)
  message(FATAL_ERROR "scripts/physics-deps ${PHYSICS_TARGET} failed (${PHYSICS_DEPS_RESULT})")
endif()
string(REGEX REPLACE ".*\n" "" PHYSICS_DEPS_DIR "${PHYSICS_DEPS_OUTPUT}")
# A changed build script or source version makes a new folder: configure again to take it.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/scripts/physics-deps ${PROJECT_SOURCE_DIR}/scripts/debian-sources)

set(BULLET_INCLUDE_DIRS ${PHYSICS_DEPS_DIR}/include/bullet)
# The portable math functions come after Bullet, so that every call to them in the game, the
# engine and Bullet binds to them before the link reaches the C library's own.
set(BULLET_LIBRARIES ${PHYSICS_DEPS_DIR}/lib/libBulletDynamics.a
    ${PHYSICS_DEPS_DIR}/lib/libBulletCollision.a ${PHYSICS_DEPS_DIR}/lib/libLinearMath.a
    ${PHYSICS_DEPS_DIR}/lib/libportable_math.a)

# No contraction of a * b + c into one fused rounding in the game's own code either: compilers
# differ in when they fuse, and hardware with and without a fused multiply-add in the results.
add_compile_options(-ffp-contract=off)
