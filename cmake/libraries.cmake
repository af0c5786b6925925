set(MODULES_DIR ${PROJECT_BINARY_DIR}/modules)

# Builds every plug-in library.
add_custom_target(modules)

# add_module_code(NAME SOURCE...): sources, named from the project's root, that libraries share or
# that tests link directly. Whatever links NAME holds all of it, used or not.
function(add_module_code name)
  list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
  add_library(${name} OBJECT ${ARGN})
  target_link_libraries(${name} PUBLIC host PRIVATE shipped_code)
endfunction()

# add_module_library(NAME REGISTRATIONS SOURCES SOURCE... [CODE NAME...]): the library NAME.sem.
function(add_module_library name registrations)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;CODE")
  list(TRANSFORM arg_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/)
  add_library(${name} MODULE ${registrations} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_CODE} host shipped_code)
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX .sem LIBRARY_OUTPUT_DIRECTORY ${MODULES_DIR})

  if(WIN32)
    target_sources(${name} PRIVATE
      ${PROJECT_SOURCE_DIR}/cmake/exports.def ${PROJECT_SOURCE_DIR}/host/system/windows_unload.cpp)
    target_link_options(${name} PRIVATE LINKER:--strip-debug LINKER:--no-insert-timestamp)
  else()
    target_link_options(${name} PRIVATE
      LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/exports.map LINKER:--no-undefined)
  endif()
  add_dependencies(modules ${name})
endfunction()
