# cmake -DSRC_DIR=... -DDST_DIR=... -P copy_missing_models.cmake
# Copies each shipped model into DST_DIR unless a file of that name is already there. A file that is
# byte for byte an earlier shipped version (known by its SHA-256) is replaced by the current one;
# any other file there is the user's own and stays.
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY "${DST_DIR}")
# The versions in millimetres, shipped before the models moved to the scene unit of 0.25 mm.
set(previous_FlanM_VilkaKV.stl b444ade046b78263afca443abeaf813dd840feb2a909703422107b6ccff47df9)
set(previous_VilkaKV.stl d6510bcb3703335f1da1d56093170e3b21e49a776543e234605ed9a7b58b5d5f)
set(previous_KrestovinaKV.stl d3759063d07731dbdd08e88d0273de9548b6c9cbc45ea4c7e8e76363ddc25f52)
foreach(model FlanM_VilkaKV.stl VilkaKV.stl KrestovinaKV.stl)
  set(target "${DST_DIR}/${model}")
  if(NOT EXISTS "${target}")
    file(COPY "${SRC_DIR}/${model}" DESTINATION "${DST_DIR}")
    message(STATUS "Copied ${model}")
  else()
    file(SHA256 "${target}" have)
    if(have IN_LIST previous_${model})
      file(COPY_FILE "${SRC_DIR}/${model}" "${target}")
      message(STATUS "Replaced ${model}: an earlier shipped version")
    endif()
  endif()
endforeach()
