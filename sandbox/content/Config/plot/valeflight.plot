<!-- Arriving in Boarwood Vale for the first time: the camera flies over the woods, a boar crosses the road, and the
     traveller walks on towards the hunters' camp. -->
<plot index="2">
  <step at="0" type="CAMERAPATH" path="Plot/Camera/ValeFlight" time="0.5" smoothStart="true" smoothEnd="true"/>
  <step at="0.5" type="ADDMONSTER" row="150200001" id="7" point="34 0.5 58" euler="0 180 0"/>
  <step at="1" type="ENTITYMOVE" id="7" speed="3">
    <way at="38 0 60"/>
  </step>
  <step at="6" type="ONE" path="Plot/Camera/ValeOne"/>
  <step at="9" type="CAMERAANI" path="Plot/Camera/ValeAni"/>
  <step at="9" type="PLAYERMOVE">
    <way at="32 0 56"/>
  </step>
  <step at="11.5" type="PLOTEND"/>
</plot>
