# cmake -DSRC_DIR=... -DDST_DIR=... -P copy_missing_models.cmake
# Copies each shipped model into DST_DIR unless a file of that name is already there.
file(MAKE_DIRECTORY "${DST_DIR}")
foreach(model FlanM_VilkaKV.stl VilkaKV.stl KrestovinaKV.stl)
  if(NOT EXISTS "${DST_DIR}/${model}")
    file(COPY "${SRC_DIR}/${model}" DESTINATION "${DST_DIR}")
    message(STATUS "Copied ${model}")
  endif()
endforeach()
