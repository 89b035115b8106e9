# Run by cpack after staging the files and before packing them (CPACK_TEMPORARY_INSTALL_DIRECTORY):
# strips the programs of their symbols and the compiler's .comment, and gives every staged file and
# folder one time stamp, SOURCE_DATE_EPOCH (unset: the last commit's time), so that two builds of one
# commit pack the same bytes.
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/lib/kardval/*")
foreach(p ${programs})
  execute_process(COMMAND strip --strip-unneeded --remove-section=.comment "${p}"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "strip failed on ${p}")
  endif()
endforeach()
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(epoch STREQUAL "")
  # The last commit's time, as a Debian build takes the changelog's.
  execute_process(COMMAND git -C "${CPACK_KARDVAL_SOURCE_DIR}" log -1 --format=%ct OUTPUT_VARIABLE epoch
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(epoch STREQUAL "")
  return()
endif()
execute_process(COMMAND find "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" -exec touch -h -d "@${epoch}" {} +
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "touch failed")
endif()
