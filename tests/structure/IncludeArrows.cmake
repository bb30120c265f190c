# Fails when an include points up or sideways: a file below the composition root (src/app) that
# includes one of its headers or a header of a tab's or window's own folder (src/*tab, src/*window),
# or a file that includes a window of another folder (a header that declares a QWidget, QMainWindow
# or QDialog class, or a form's generated ui_*.h).
# Usage: cmake -DSOURCE_DIR=<src> -P IncludeArrows.cmake
file(GLOB folders RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)

set(owners "")  # "<include spelling>=<folder>" for every header only its own folder may include
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE headers RELATIVE ${SOURCE_DIR}/${folder} ${SOURCE_DIR}/${folder}/*.h)
  foreach(header IN LISTS headers)
    file(READ ${SOURCE_DIR}/${folder}/${header} text)
    if(folder STREQUAL "app" OR folder MATCHES "(tab|window)$" OR text MATCHES "class [A-Za-z0-9_]+ *: *public Q(Widget|MainWindow|Dialog)[ ,\n{]")
      list(APPEND owners "${header}=${folder}")
    endif()
  endforeach()
  file(GLOB_RECURSE forms RELATIVE ${SOURCE_DIR}/${folder} ${SOURCE_DIR}/${folder}/*.ui)
  foreach(form IN LISTS forms)
    get_filename_component(name ${form} NAME_WE)
    list(APPEND owners "ui_${name}.h=${folder}")
  endforeach()
endforeach()

set(faults "")
foreach(folder IN LISTS folders)
  if(folder STREQUAL "app")
    continue()
  endif()
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
      foreach(owner IN LISTS owners)
        if(owner MATCHES "^(.+)=(.+)$" AND CMAKE_MATCH_1 STREQUAL included
           AND NOT CMAKE_MATCH_2 STREQUAL folder)
          file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
          list(APPEND faults "src/${shown} includes ${included} of src/${CMAKE_MATCH_2}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

# The capabilities beneath the document carry no Qt: they run on worker threads and under the
# command line alike.
foreach(folder IN ITEMS core value risk steamfield finance scenarios)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#include <Q")
    if(includes)
      file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
      list(APPEND faults "src/${shown} includes Qt")
    endif()
  endforeach()
endforeach()

# The capabilities below the windows, the host the windows talk through, the calculator and the
# Python module draw nothing: no widget header in them (both faces run without a display).
foreach(folder IN ITEMS core value finance steamfield project risk sweep scenarios host calc python)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} widgets REGEX "^#include <(QtWidgets/.*|QWidget|QApplication|QMainWindow|QDialog|qcustomplot\\.h)>")
    foreach(line IN LISTS widgets)
      file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
      list(APPEND faults "src/${shown} draws: ${line}")
    endforeach()
  endforeach()
endforeach()

# The shared widgets know nothing of the project: they include their own headers only, so that any
# page can use them without pulling a capability in.
file(GLOB shared RELATIVE ${SOURCE_DIR}/widgets ${SOURCE_DIR}/widgets/*.h)
file(GLOB_RECURSE sources ${SOURCE_DIR}/widgets/*.h ${SOURCE_DIR}/widgets/*.cpp)
foreach(source IN LISTS sources)
  file(STRINGS ${source} includes REGEX "^#include \"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
    list(FIND shared "${included}" found)
    if(found EQUAL -1)
      file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
      list(APPEND faults "src/${shown} includes ${included}, not a shared widget's header")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" message)
  message(FATAL_ERROR "Includes that point up or sideways:\n${message}")
endif()
list(LENGTH owners checked)
message(STATUS "No include points up or sideways (${checked} guarded headers)")
