set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Arithmetic is part of the behaviour: every operation is rounded as written, on any x86-64.
# Assuming that no floating-point trap is enabled changes no result, and lets loops vectorise.
add_compile_options(-march=x86-64 -ffp-contract=off -fno-trapping-math)

if(WIN32)
  add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN)
  add_link_options(-static)
else()
  # A "unique" symbol would be shared between libraries, and would keep its library loaded.
  add_compile_options(-fno-gnu-unique -fno-semantic-interposition)
endif()

if(SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -Og -g1 -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

# What all of this project's own code is built with.
add_library(own_code INTERFACE)
target_include_directories(own_code INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(own_code INTERFACE
  -Wall -Wextra -Wpedantic -Wconversion -Wshadow=local -Woverloaded-virtual -Wold-style-cast -Werror)

# What the code that ships is built with: no float becomes a double unnoticed.
add_library(shipped_code INTERFACE)
target_link_libraries(shipped_code INTERFACE own_code)
target_compile_options(shipped_code INTERFACE -Wdouble-promotion)
