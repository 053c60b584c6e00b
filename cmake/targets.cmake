# An empty library whose precompiled header other targets reuse.
function(mv8k_precompiled_header name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PUBLIC fmt::fmt)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <optional> <span> <string>
        <string_view> <unordered_map> <unordered_set> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
        <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

mv8k_precompiled_header(pch)
mv8k_precompiled_header(test_pch <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(test_pch PUBLIC GTest::gmock)

function(mv8k_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A static library of all sources under FOLDER. What follows goes to target_link_libraries.
function(mv8k_library name folder)
    mv8k_sources(sources ${folder})
    add_library(${name} STATIC ${PROJECT_BINARY_DIR}/empty.cpp ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC fmt::fmt ${ARGN})
    target_precompile_headers(${name} REUSE_FROM pch)
endfunction()

# A program of all sources under FOLDER, linked with the libraries that follow.
function(mv8k_program name folder)
    mv8k_sources(sources ${folder})
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE fmt::fmt ${ARGN})
    target_precompile_headers(${name} REUSE_FROM pch)
endfunction()

# The test program of tests/FOLDER: engine/scene gives engine_scene_tests. It runs from the project's root.
function(mv8k_tests folder)
    mv8k_sources(sources ${folder})
    if(NOT sources)
        return()
    endif()
    string(REPLACE "/" "_" name ${folder}_tests)
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-bin)
    target_link_libraries(${name} PRIVATE test_support ${ARGN})
    target_precompile_headers(${name} REUSE_FROM test_pch)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()
