# The row classes of the data tables are written by tools/rowgen from the column layouts in
# content/tables/RowLayouts.tsv into the build tree; nothing generated is committed. The
# file names are known when the build is configured, so a new table reconfigures.
set(ORVIK_ROW_LAYOUTS "${ORVIK_CONTENT_DIR}/tables/RowLayouts.tsv")
set(ORVIK_ROW_DIR "${CMAKE_BINARY_DIR}/gen/config/datatable")
set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ORVIK_ROW_LAYOUTS}")
file(STRINGS "${ORVIK_ROW_LAYOUTS}" row_layout_lines ENCODING UTF-8)
set(ORVIK_ROW_SOURCES "${ORVIK_ROW_DIR}/DataRowRegistry.cpp" "${ORVIK_ROW_DIR}/TableConfig.cpp")
set(ORVIK_ROW_HEADERS "")
foreach(line IN LISTS row_layout_lines)
  if(line MATCHES "^([A-Za-z0-9_]+)\t")
    list(APPEND ORVIK_ROW_SOURCES "${ORVIK_ROW_DIR}/rows/DR${CMAKE_MATCH_1}.cpp")
    list(APPEND ORVIK_ROW_HEADERS "${ORVIK_ROW_DIR}/rows/DR${CMAKE_MATCH_1}.h")
  endif()
endforeach()
# A copy left in the source tree would shadow the generated header (src/ is searched first).
file(GLOB stale_rows "${CMAKE_SOURCE_DIR}/src/config/datatable/rows/*"
  "${CMAKE_SOURCE_DIR}/src/config/datatable/DataRowRegistry.cpp" "${CMAKE_SOURCE_DIR}/src/config/datatable/TableConfig.cpp")
if(stale_rows)
  message(FATAL_ERROR "Generated row classes are committed in src/config/datatable: ${stale_rows}. "
    "They are written into the build tree from content/tables/RowLayouts.tsv; remove them.")
endif()
