// One condition, accept requirement or award of a task. In a cell it is "type=id=target=param1=param2=param3", of
// which all after the id may be left out.
#pragma once

namespace kelm {

struct TaskComplex {
  int type_0 = 0;
  int id_1 = 0;
  int finValue_2 = 0;
  int param1_3 = -1;
  int param2_4 = 0;
  int param3_5 = 0;
  int index = 0;  // position in its cell
};

}  // namespace kelm
