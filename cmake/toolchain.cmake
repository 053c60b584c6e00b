set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# Recorded rides must replay to the bit on every machine.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these inside the standard library when it optimises; the sanitizers cover them.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-stringop-overread -Wno-free-nonheap-object -Wno-use-after-free)
    add_compile_options(-fpch-preprocess)
    # Batched, a file's own types are compiled as though included from a header, where GCC warns of a class that
    # holds a type of the file's anonymous namespace; in the file's own unit that is sound.
    if(CMAKE_UNITY_BUILD)
        add_compile_options(-Wno-subobject-linkage)
    endif()
endif()

if(MV8K_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
    # Every check site keeps a record, and a relocatable program a relocation for each: a test program grew past a
    # gigabyte. A fixed load address drops the relocations, and the preset's light optimisation most of the records.
    add_link_options(-no-pie)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every clone and worktree hit the same cache entries. A header changed while a file that
    # includes it compiles keeps that result out of the cache: taken in, it would hand the old object to every
    # later build of the new header.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# The build folder stays small: archives list their objects rather than copy them, and programs keep their debug
# information compressed (debuggers and profilers read it as it is; an installed program has none).
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
add_link_options(-Wl,--compress-debug-sections=zlib)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# SDL asks for this, and a precompiled header is only usable where all definitions agree.
add_compile_definitions(_REENTRANT)
