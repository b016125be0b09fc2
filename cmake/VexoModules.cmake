# Modules, their layers, their include graph and the rules that keep the three alike.
#
# A module is a library made of the sources and headers it is given. It links exactly the
# modules and external libraries its files include (DEPS), and vexo_check_modules() refuses the
# configuration when an include names a module or library the target does not link, or when a
# target links one that none of its files includes. Test and benchmark programs are not
# modules: vexo_program() links them with what their files include, found the same way.
#
# Every module belongs to one layer of VEXO_LAYERS, and a module links only modules of the layers
# below its own: an edge up or sideways (two scenes, say) is refused, naming both modules. A test
# program given a LAYER links only modules of that layer and those below it.
#
# Includes are written from a module root: "engine/Engine.h" for a platform module,
# "media/helper/FileHelper.h" for an app module.

# The layers, lowest first: "<layer>: <module> <module> ...".
set(VEXO_LAYERS
  "stand-ins: vexo_stub_server"
  "platform-core: vexo_base vexo_fsm vexo_rx"
  "platform-codec: vexo_codec vexo_di vexo_testsupport"
  "platform-engine: vexo_engine"
  "platform-frame: vexo_rx_engine vexo_tasks vexo_tween vexo_ui"
  "platform-services: vexo_web vexo_l10n vexo_render vexo_os vexo_tracking vexo_gestures"
  "media: vexo_media"
  "cloud-service: vexo_cloud_service"
  "shell: vexo_shell"
  "ar-and-account: vexo_ar vexo_cloud_model"
  "book: vexo_book"
  "scenes: vexo_scene_splash vexo_scene_loading vexo_scene_start vexo_scene_locked vexo_scene_home
           vexo_scene_read vexo_scene_record vexo_scene_show vexo_scene_game vexo_scene_cloud"
  "host: vexo_host")

# Each module's layer, as its place in VEXO_LAYERS (VEXO_LAYER:<module>) and by name
# (VEXO_LAYER_NAME:<module>); VEXO_LAYER_RANK:<layer> is the place of a layer name.
set(_rank 0)
foreach(entry IN LISTS VEXO_LAYERS)
  if(NOT entry MATCHES "^([^:]+):(.*)$")
    message(FATAL_ERROR "VEXO_LAYERS: \"${entry}\" is not \"<layer>: <modules>\"")
  endif()
  set(_layer ${CMAKE_MATCH_1})
  string(REGEX REPLACE "[ \t\n]+" ";" _members "${CMAKE_MATCH_2}")
  set_property(GLOBAL PROPERTY "VEXO_LAYER_RANK:${_layer}" ${_rank})
  foreach(_m IN LISTS _members)
    if(_m STREQUAL "")
      continue()
    endif()
    get_property(_was GLOBAL PROPERTY "VEXO_LAYER_NAME:${_m}")
    if(_was)
      message(FATAL_ERROR "VEXO_LAYERS: ${_m} is in both ${_was} and ${_layer}")
    endif()
    set_property(GLOBAL PROPERTY "VEXO_LAYER:${_m}" ${_rank})
    set_property(GLOBAL PROPERTY "VEXO_LAYER_NAME:${_m}" ${_layer})
  endforeach()
  math(EXPR _rank "${_rank} + 1")
endforeach()

set(VEXO_INCLUDE_ROOTS ${PROJECT_SOURCE_DIR}/platform ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)

# External libraries by the include that needs them: "<prefix>=<link item>".
set(VEXO_EXTERNAL_INCLUDES
  "nlohmann/=nlohmann_json::nlohmann_json"
  "fmt/=fmt::fmt"
  "glm/=glm::glm"
  "curl/=CURL::libcurl"
  "sodium.h=PkgConfig::SODIUM"
  "mpg123.h=PkgConfig::MPG123"
  "turbojpeg.h=PkgConfig::TURBOJPEG"
  "png.h=PNG::PNG"
  "lame/=${MP3LAME_LIBRARY}"
  "pugixml.hpp=PkgConfig::PUGIXML"
  "httplib.h=PkgConfig::HTTPLIB"
  "EGL/=PkgConfig::EGL"
  "GLES3/=PkgConfig::GLESV2"
  "gtest/=GTest::gtest"
  "gmock/=GTest::gmock"
  "benchmark/=benchmark::benchmark"
  "tiny_gltf.h=TinyGLTF::TinyGLTF"
  "ft2build.h=Freetype::Freetype"
  "freetype/=Freetype::Freetype"
  "fontconfig/=Fontconfig::Fontconfig")

# The files a module or program is made of: the given ones and those under FOLDER.
function(_vexo_collect out)
  cmake_parse_arguments(ARG "" "FOLDER" "FILES;EXCLUDE" ${ARGN})
  set(files)
  foreach(f ${ARG_FILES})
    get_filename_component(f ${f} ABSOLUTE)
    list(APPEND files ${f})
  endforeach()
  if(ARG_FOLDER)
    file(GLOB_RECURSE globbed CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp ${ARG_FOLDER}/*.h)
    list(APPEND files ${globbed})
  endif()
  foreach(x ${ARG_EXCLUDE})
    get_filename_component(x ${x} ABSOLUTE)
    list(REMOVE_ITEM files ${x})
  endforeach()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

#   vexo_module(<target> [FOLDER dir] [FILES f...] [EXCLUDE f...] [DEPS ...])
# A static library when it has sources, a header-only (interface) library otherwise.
function(vexo_module target)
  cmake_parse_arguments(ARG "" "FOLDER" "FILES;EXCLUDE;DEPS" ${ARGN})
  _vexo_collect(files FOLDER "${ARG_FOLDER}" FILES ${ARG_FILES} EXCLUDE ${ARG_EXCLUDE})
  # The module's include root: the first of the roots that holds its files.
  list(GET files 0 first)
  set(include_root ${PROJECT_SOURCE_DIR})
  foreach(root ${PROJECT_SOURCE_DIR}/platform ${PROJECT_SOURCE_DIR}/tests)
    string(FIND "${first}" "${root}/" at)
    if(at EQUAL 0)
      set(include_root ${root})
    endif()
  endforeach()
  set(sources ${files})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(sources)
    add_library(${target} STATIC ${files})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    target_include_directories(${target} PUBLIC ${include_root})
  else()
    add_library(${target} INTERFACE ${files})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    target_include_directories(${target} INTERFACE ${include_root})
  endif()
  foreach(f ${files})
    get_property(owner GLOBAL PROPERTY "VEXO_OWNER:${f}")
    if(owner)
      message(FATAL_ERROR "${f} belongs to both ${owner} and ${target}")
    endif()
    set_property(GLOBAL PROPERTY "VEXO_OWNER:${f}" ${target})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY VEXO_MODULES ${target})
  set_property(GLOBAL PROPERTY "VEXO_FILES:${target}" ${files})
  set_property(GLOBAL PROPERTY "VEXO_DEPS:${target}" ${ARG_DEPS})
endfunction()

# The file an include names, or "" when it names none of the project's files.
function(_vexo_resolve out from name)
  get_filename_component(dir ${from} DIRECTORY)
  foreach(root ${dir} ${VEXO_INCLUDE_ROOTS})
    if(EXISTS ${root}/${name} AND NOT IS_DIRECTORY ${root}/${name})
      get_filename_component(path ${root}/${name} ABSOLUTE)
      set(${out} ${path} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# What the given files include: the project's files (by path) and the external link items.
# With FOLLOW, includes of files that no module owns are read too (a program's own headers).
function(_vexo_scan files_var project_out external_out unresolved_out)
  cmake_parse_arguments(ARG "FOLLOW" "" "" ${ARGN})
  set(queue ${${files_var}})
  set(seen ${queue})
  set(project)
  set(external)
  set(unresolved)
  while(queue)
    list(POP_FRONT queue f)
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${lines})
      if(line MATCHES "include[ \t]*\"([^\"]+)\"")
        _vexo_resolve(path ${f} ${CMAKE_MATCH_1})
        if(NOT path)
          list(APPEND unresolved "${f}: \"${CMAKE_MATCH_1}\"")
          continue()
        endif()
        list(APPEND project ${path})
        get_property(owner GLOBAL PROPERTY "VEXO_OWNER:${path}")
        if(ARG_FOLLOW AND NOT owner AND NOT path IN_LIST seen)
          list(APPEND seen ${path})
          list(APPEND queue ${path})
        endif()
      elseif(line MATCHES "include[ \t]*<([^>]+)>")
        set(name ${CMAKE_MATCH_1})
        foreach(entry ${VEXO_EXTERNAL_INCLUDES})
          string(FIND "${entry}" "=" eq)
          string(SUBSTRING "${entry}" 0 ${eq} prefix)
          math(EXPR rest "${eq} + 1")
          string(SUBSTRING "${entry}" ${rest} -1 item)
          string(FIND "${name}" "${prefix}" at)
          if(at EQUAL 0)
            list(APPEND external ${item})
          endif()
        endforeach()
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES project)
  list(REMOVE_DUPLICATES external)
  set(${project_out} ${project} PARENT_SCOPE)
  set(${external_out} ${external} PARENT_SCOPE)
  set(${unresolved_out} ${unresolved} PARENT_SCOPE)
endfunction()

# The modules that own the given files (those no module owns are left out).
function(_vexo_owners files_var out)
  set(owners)
  foreach(f ${${files_var}})
    get_property(owner GLOBAL PROPERTY "VEXO_OWNER:${f}")
    if(owner)
      list(APPEND owners ${owner})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES owners)
  set(${out} ${owners} PARENT_SCOPE)
endfunction()

# The modules `modules` link, themselves included, directly or through other modules.
function(_vexo_closure modules_var out)
  set(queue ${${modules_var}})
  set(closure)
  while(queue)
    list(POP_FRONT queue m)
    if(m IN_LIST closure)
      continue()
    endif()
    get_property(is_module GLOBAL PROPERTY "VEXO_FILES:${m}" SET)
    if(NOT is_module)
      continue()
    endif()
    list(APPEND closure ${m})
    get_property(deps GLOBAL PROPERTY "VEXO_DEPS:${m}")
    list(APPEND queue ${deps})
  endwhile()
  set(${out} ${closure} PARENT_SCOPE)
endfunction()

#   vexo_program(<target> [FOLDER dir] [FILES f...] [LINK ...] [LAYER layer])
# An executable linked with the modules and libraries its files (and its own headers) include,
# plus LINK (a test main, say). With LAYER, configure fails when the program would link a module
# of a higher layer, directly or through the modules it links.
function(vexo_program target)
  cmake_parse_arguments(ARG "" "FOLDER;LAYER" "FILES;LINK" ${ARGN})
  _vexo_collect(files FOLDER "${ARG_FOLDER}" FILES ${ARG_FILES})
  _vexo_scan(files project external unresolved FOLLOW)
  if(unresolved)
    list(JOIN unresolved "\n  " text)
    message(FATAL_ERROR "${target}: includes that name no file of the project:\n  ${text}")
  endif()
  _vexo_owners(project modules)
  if(ARG_LAYER)
    get_property(known GLOBAL PROPERTY "VEXO_LAYER_RANK:${ARG_LAYER}" SET)
    if(NOT known)
      message(FATAL_ERROR "${target}: there is no layer ${ARG_LAYER}")
    endif()
    # Checked with the modules, once every module is known.
    set_property(GLOBAL APPEND PROPERTY VEXO_LAYERED_PROGRAMS ${target})
    set_property(GLOBAL PROPERTY "VEXO_PROGRAM_LAYER:${target}" ${ARG_LAYER})
    set_property(GLOBAL PROPERTY "VEXO_PROGRAM_MODULES:${target}" ${modules})
  endif()
  add_executable(${target} ${files})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${modules} ${external} ${ARG_LINK})
endfunction()

# Every module links exactly what its files include, and only modules of lower layers (so no
# cycle can form).
function(vexo_check_modules)
  get_property(modules GLOBAL PROPERTY VEXO_MODULES)
  set(external_items)
  foreach(entry ${VEXO_EXTERNAL_INCLUDES})
    string(FIND "${entry}" "=" eq)
    math(EXPR rest "${eq} + 1")
    string(SUBSTRING "${entry}" ${rest} -1 item)
    list(APPEND external_items ${item})
  endforeach()
  set(faults)
  foreach(m ${modules})
    get_property(files GLOBAL PROPERTY "VEXO_FILES:${m}")
    get_property(deps GLOBAL PROPERTY "VEXO_DEPS:${m}")
    _vexo_scan(files project external unresolved)
    foreach(u ${unresolved})
      list(APPEND faults "${m}: ${u} names no file of the project")
    endforeach()
    set(needed ${external})
    foreach(path ${project})
      get_property(owner GLOBAL PROPERTY "VEXO_OWNER:${path}")
      if(NOT owner)
        file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${path})
        list(APPEND faults "${m}: includes ${rel}, which no module owns")
      elseif(NOT owner STREQUAL m)
        list(APPEND needed ${owner})
        if(NOT owner IN_LIST deps)
          # Name one file that makes the edge, so the fault is easy to find.
          foreach(f ${files})
            file(STRINGS ${f} hits REGEX "include[ \t]*\"")
            foreach(h ${hits})
              if(h MATCHES "include[ \t]*\"([^\"]+)\"")
                _vexo_resolve(p ${f} ${CMAKE_MATCH_1})
                if(p STREQUAL path)
                  file(RELATIVE_PATH relf ${PROJECT_SOURCE_DIR} ${f})
                  file(RELATIVE_PATH relp ${PROJECT_SOURCE_DIR} ${path})
                  list(APPEND faults "${m}: ${relf} includes ${relp} of ${owner}, which ${m} does not link")
                  break()
                endif()
              endif()
            endforeach()
          endforeach()
        endif()
      endif()
    endforeach()
    foreach(item ${external})
      if(NOT item IN_LIST deps)
        list(APPEND faults "${m}: includes a header of ${item}, which ${m} does not link")
      endif()
    endforeach()
    get_property(rank GLOBAL PROPERTY "VEXO_LAYER:${m}")
    get_property(layer GLOBAL PROPERTY "VEXO_LAYER_NAME:${m}")
    if(NOT layer)
      list(APPEND faults "${m} is in no layer: add it to VEXO_LAYERS in cmake/VexoModules.cmake")
    else()
      foreach(d ${deps})
        get_property(dlayer GLOBAL PROPERTY "VEXO_LAYER_NAME:${d}")
        if(d IN_LIST modules AND dlayer)
          get_property(drank GLOBAL PROPERTY "VEXO_LAYER:${d}")
          if(drank EQUAL rank)
            list(APPEND faults "${m} links ${d}, beside it in the ${layer} layer: modules of one layer never link one another")
          elseif(drank GREATER rank)
            list(APPEND faults "${m} links ${d}, above it: ${m} is in the ${layer} layer, ${d} in the higher ${dlayer} layer")
          endif()
        endif()
      endforeach()
    endif()
    list(REMOVE_DUPLICATES faults)
    foreach(d ${deps})
      if((d IN_LIST modules OR d IN_LIST external_items) AND NOT d IN_LIST needed)
        list(APPEND faults "${m}: links ${d}, which none of its files includes")
      endif()
    endforeach()
  endforeach()
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "The module graph does not match the includes:\n  ${text}")
  endif()
  # A test program of a layer links nothing above it, directly or through what it links.
  get_property(programs GLOBAL PROPERTY VEXO_LAYERED_PROGRAMS)
  foreach(target ${programs})
    get_property(layer GLOBAL PROPERTY "VEXO_PROGRAM_LAYER:${target}")
    get_property(program_modules GLOBAL PROPERTY "VEXO_PROGRAM_MODULES:${target}")
    get_property(rank GLOBAL PROPERTY "VEXO_LAYER_RANK:${layer}")
    _vexo_closure(program_modules closure)
    set(above)
    foreach(m ${closure})
      # The test support library serves the tests of every layer; what it links is still counted.
      get_property(support_files GLOBAL PROPERTY "VEXO_FILES:${m}")
      list(GET support_files 0 first)
      string(FIND "${first}" "${PROJECT_SOURCE_DIR}/tests/" at)
      if(at EQUAL 0)
        continue()
      endif()
      get_property(r GLOBAL PROPERTY "VEXO_LAYER:${m}")
      if(r GREATER rank)
        get_property(name GLOBAL PROPERTY "VEXO_LAYER_NAME:${m}")
        list(APPEND above "${m} (${name})")
      endif()
    endforeach()
    if(above)
      list(JOIN above ", " text)
      string(CONCAT fault "${target} is a test of the ${layer} layer but would link ${text}, above "
                          "it: move the test that needs them to a program of that layer")
      list(APPEND faults "${fault}")
    endif()
  endforeach()
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Test programs reach above their layers:\n  ${text}")
  endif()
endfunction()

# One translation unit per header of every module, each including only that header and built
# with only its module's usage requirements: `cmake --build --target header_check`.
function(vexo_header_check)
  get_property(modules GLOBAL PROPERTY VEXO_MODULES)
  add_custom_target(header_check)
  foreach(m ${modules})
    get_property(files GLOBAL PROPERTY "VEXO_FILES:${m}")
    set(units)
    foreach(f ${files})
      if(f MATCHES "\\.h$")
        file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${f})
        string(MAKE_C_IDENTIFIER ${rel} id)
        set(unit ${CMAKE_BINARY_DIR}/header_check/${m}/${id}.cpp)
        string(REGEX REPLACE "^(platform|tests)/" "" spelled ${rel})
        set(text "#include \"${spelled}\"\n")
        if(EXISTS ${unit})
          file(READ ${unit} old)
        else()
          set(old "")
        endif()
        if(NOT old STREQUAL text)
          file(WRITE ${unit} ${text})
        endif()
        list(APPEND units ${unit})
      endif()
    endforeach()
    if(units)
      add_library(header_check_${m} OBJECT EXCLUDE_FROM_ALL ${units})
      target_link_libraries(header_check_${m} PRIVATE ${m})
      add_dependencies(header_check header_check_${m})
    endif()
  endforeach()
endfunction()
