# skyfist_layer(NAME [USES target...] [EXCLUDE regex]) makes a library of the folder NAME beside the calling file.
#
# Each layer exports an include root that holds its own folder and nothing else, so "NAME/header.h" is found only by
# targets that link the layer: an include that points the wrong way fails to build.
function(skyfist_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "EXCLUDE" "USES")
  set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(layer_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${layer_EXCLUDE})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${layer_USES})
endfunction()
