# Build helpers shared by every folder of the project.

# One static library per folder, made of the folder's sources. A folder that
# has no sources yet contributes nothing.
function(hx5_folder_library folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/hx5_main\\.cpp$")
  if(NOT sources)
    return()
  endif()
  add_library(hx5_${folder} STATIC ${sources})
  target_include_directories(hx5_${folder} PUBLIC ${CMAKE_SOURCE_DIR}
                             ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(hx5_${folder} PUBLIC hx5_platform hx5_resources)
  set_property(GLOBAL APPEND PROPERTY HX5_SYSTEM_LIBS hx5_${folder})
endfunction()

# System libraries call each other in every direction; link them as one group.
function(hx5_link_system target)
  get_property(libs GLOBAL PROPERTY HX5_SYSTEM_LIBS)
  list(APPEND libs hx5_resources hx5_platform)
  list(JOIN libs "," joined)
  target_link_libraries(${target} PRIVATE "$<LINK_GROUP:RESCAN,${joined}>"
    Qt6::Widgets Qt6::PrintSupport Qt6::SerialPort Qt6::Network dl pthread)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}
                             ${CMAKE_BINARY_DIR}/generated)
endfunction()

# A test executable per folder of tests/, its cases registered one by one.
function(hx5_test_folder folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(tests_${folder} ${sources})
  hx5_link_system(tests_${folder})
  target_link_libraries(tests_${folder} PRIVATE hx5_test_support
                        GTest::gtest GTest::gmock)
  add_dependencies(tests_${folder} hx5_data radizudodu)
  gtest_discover_tests(tests_${folder} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${HX5_BIN_DIR}
    PROPERTIES ENVIRONMENT "HX5_TEST_TMP=${CMAKE_BINARY_DIR}/testtmp")
endfunction()
